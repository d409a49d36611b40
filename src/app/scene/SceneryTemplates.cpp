#include "app/scene/SceneryTemplates.h"

#include "app/scene/SceneLooks.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SplinePath.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace ps {
namespace {

constexpr float Exponent = 3.2f; // of the shore's superellipse: a rounded rectangle

// The island's centre (x, z) and its reach: wider than the view at every depth of the board,
// ending a few units behind the opponent's tower so the sky shows above it, and well behind the
// player's tower, out of sight.
struct IslandShape {
    float halfWidth = 8;
    float farEdge = 9.4f;
    float nearEdge = -14;
};

IslandShape ShapeFor(float pathX, float towerDistance) {
    IslandShape s;
    s.halfWidth = std::max(8.0f, pathX + 4.5f);
    s.farEdge = towerDistance + 3.2f;
    s.nearEdge = -towerDistance - 8;
    return s;
}

// A rounded rectangle (a superellipse) with a hand-made wobble, the same every time: the edge
// reads as a natural shore, and no random draw of the game is spent on it.
std::vector<Vec2> Outline(const IslandShape& s) {
    constexpr int Corners = 36;
    const float centreZ = (s.farEdge + s.nearEdge) * 0.5f;
    const float halfDepth = (s.farEdge - s.nearEdge) * 0.5f;
    std::vector<Vec2> points;
    points.reserve(Corners);
    for (int i = 0; i < Corners; ++i) {
        const float a = 2 * math::Pi * static_cast<float>(i) / Corners;
        const float c = std::cos(a), si = std::sin(a);
        auto shaped = [](float v) { return std::copysign(std::pow(std::abs(v), 2 / Exponent), v); };
        const float wobble = 1 + 0.03f * std::sin(static_cast<float>(i) * 2.7f) +
                             0.02f * std::cos(static_cast<float>(i) * 5.3f);
        points.emplace_back(s.halfWidth * shaped(c) * wobble, centreZ + halfDepth * shaped(si) * wobble);
    }
    return points;
}

// Flat-shaded triangles into sub-meshes, each wound so its front faces `outwards`.
class Builder {
  public:
    explicit Builder(int slots) : runs(static_cast<std::size_t>(slots)) {}

    void Triangle(int slot, Vec3 a, Vec3 b, Vec3 c, const Vec3& outwards) {
        Vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, outwards) < 0) {
            std::swap(b, c);
            n = -n;
        }
        const float length = glm::length(n);
        if (length < 1e-8f) return;
        n /= length;
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const Vec3& p : {a, b, c}) {
            mesh->positions.push_back(p);
            mesh->normals.push_back(n);
        }
        runs[static_cast<std::size_t>(slot)].insert(runs[static_cast<std::size_t>(slot)].end(),
                                                    {first, first + 1, first + 2});
    }
    void Quad(int slot, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outwards) {
        Triangle(slot, a, b, c, outwards);
        Triangle(slot, a, c, d, outwards);
    }
    MeshRef Finish(std::string name) {
        mesh->name = std::move(name);
        for (const auto& run : runs) {
            mesh->subMeshes.push_back(
                {static_cast<std::uint32_t>(mesh->indices.size()), static_cast<std::uint32_t>(run.size())});
            mesh->indices.insert(mesh->indices.end(), run.begin(), run.end());
        }
        mesh->RecalculateBounds();
        return mesh;
    }

  private:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<std::vector<std::uint32_t>> runs;
};

MeshRef BuildIsland(const IslandShape& shape) {
    const std::vector<Vec2> top = Outline(shape);
    const float centreZ = (shape.farEdge + shape.nearEdge) * 0.5f;
    const Vec3 centre{0, 0, centreZ};
    const std::size_t n = top.size();
    // Rings going down: the cliff's foot a little inside the grass, the rock narrowing below it
    // in uneven steps, to a point far under the island.
    auto ring = [&](float inset, float depth, float jag) {
        std::vector<Vec3> r;
        for (std::size_t i = 0; i < n; ++i) {
            const float wobble = jag * std::sin(static_cast<float>(i) * 1.9f);
            const Vec2 p = Vec2(0, centreZ) + (top[i] - Vec2(0, centreZ)) * (inset + wobble * 0.05f);
            r.emplace_back(p.x, -depth - wobble, p.y);
        }
        return r;
    };
    std::vector<Vec3> grass;
    grass.reserve(top.size());
    for (const Vec2& p : top)
        grass.emplace_back(p.x, 0, p.y);
    const std::vector<Vec3> foot = ring(0.97f, 1.0f, 0.15f);
    const std::vector<Vec3> ledge = ring(0.78f, 2.6f, 0.5f);
    const Vec3 tip{0, -6.5f, centreZ};

    Builder b(3);
    const Vec3 up{0, 1, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        b.Triangle(SceneryTemplates::SlotGrass, centre, grass[i], grass[j], up);
        const Vec3 out =
            glm::normalize(Vec3(grass[i].x + grass[j].x, 0, grass[i].z + grass[j].z - 2 * centreZ));
        b.Quad(SceneryTemplates::SlotEarth, grass[i], grass[j], foot[j], foot[i], out);
        b.Quad(SceneryTemplates::SlotRock, foot[i], foot[j], ledge[j], ledge[i], out - up * 0.3f);
        b.Triangle(SceneryTemplates::SlotRock, ledge[i], ledge[j], tip, out - up);
    }
    return b.Finish("Island");
}

SceneObject* Shape(Scene& scene, std::string name, Transform& parent, MeshRef mesh, MaterialRef material,
                   const Vec3& position, const Vec3& scale = Vec3(1)) {
    SceneObject* o =
        SceneLooks::Piece(scene, std::move(name), parent, std::move(mesh), std::move(material), position);
    o->GetTransform().SetLocalScale(scale);
    return o;
}

Color Shade(const Color& c, float f) {
    return Color(std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a);
}

enum class Prop { Pine, Round, Bush, Rock };
struct Spot {
    Prop prop;
    float x; // beyond the road (its sign is the side)
    float z; // from the board's middle, in units of the tower's distance
    float size;
};
// Along both sides of the board and round the opponent's tower: where the camera sees them,
// clear of the board, the roads and the towers' feet.
constexpr Spot Spots[] = {
    {Prop::Pine, -1.3f, 1.12f, 1.1f},
    {Prop::Round, 1.4f, 1.02f, 1.0f},
    {Prop::Round, -0.9f, 1.32f, 0.8f},
    {Prop::Bush, 0.5f, 1.36f, 0.8f},
    {Prop::Rock, -2.3f, 1.38f, 0.9f},
    {Prop::Pine, 2.4f, 0.62f, 1.2f},
    {Prop::Round, -2.5f, 0.72f, 1.0f},
    {Prop::Pine, -1.4f, 0.3f, 1.2f},
    {Prop::Rock, 1.1f, 0.45f, 0.8f},
    {Prop::Round, 1.2f, -0.12f, 1.0f},
    {Prop::Rock, -1.1f, -0.45f, 0.7f},
    {Prop::Bush, -1.2f, -0.05f, 0.7f},
    {Prop::Round, -1.3f, -0.78f, 0.9f},
    {Prop::Pine, 1.5f, -0.84f, 1.0f},
    {Prop::Bush, 1.0f, 0.84f, 0.6f},
    // Small ones just outside the roads, where the screen's edges still show the grass.
    {Prop::Rock, -0.15f, -0.3f, 0.55f},
    {Prop::Bush, 0.2f, 0.22f, 0.6f},
    {Prop::Bush, -0.2f, 0.5f, 0.55f},
    {Prop::Rock, 0.15f, -0.55f, 0.5f},
};

void AddProp(Scene& scene, Transform& parent, const Spot& spot, const Vec3& at, const MaterialRef& leaves,
             const MaterialRef& darkLeaves, const MaterialRef& trunk, const MaterialRef& stone) {
    SceneObject* o = scene.CreateObject("Prop", &parent);
    o->GetTransform().SetLocalPosition(at);
    Transform& t = o->GetTransform();
    const float s = spot.size;
    switch (spot.prop) {
    case Prop::Pine:
        Shape(scene, "Trunk", t, MeshFactory::Cylinder(0.13f, 0.6f, 6), trunk, {0, 0.3f * s, 0}, Vec3(s));
        Shape(scene, "Crown", t, MeshFactory::Cone(0.75f, 1.3f, 7), darkLeaves, {0, 1.1f * s, 0}, Vec3(s));
        Shape(scene, "Crown", t, MeshFactory::Cone(0.55f, 1.0f, 7), leaves, {0, 1.75f * s, 0}, Vec3(s));
        break;
    case Prop::Round:
        Shape(scene, "Trunk", t, MeshFactory::Cylinder(0.12f, 0.8f, 6), trunk, {0, 0.4f * s, 0}, Vec3(s));
        Shape(scene, "Crown", t, MeshFactory::Sphere(0.62f, 7, 5), leaves, {0, 1.25f * s, 0}, Vec3(s));
        Shape(scene, "Crown", t, MeshFactory::Sphere(0.4f, 7, 5), darkLeaves,
              {0.35f * s, 0.95f * s, -0.2f * s}, Vec3(s));
        break;
    case Prop::Bush:
        Shape(scene, "Bush", t, MeshFactory::Sphere(0.4f, 7, 5), leaves, {0, 0.22f * s, 0},
              Vec3(s, s * 0.75f, s));
        Shape(scene, "Bush", t, MeshFactory::Sphere(0.3f, 7, 5), darkLeaves, {0.35f * s, 0.16f * s, 0.1f * s},
              Vec3(s, s * 0.75f, s));
        break;
    case Prop::Rock:
        Shape(scene, "Rock", t, MeshFactory::Sphere(0.42f, 6, 4), stone, {0, 0.12f * s, 0},
              Vec3(s * 1.2f, s * 0.7f, s));
        Shape(scene, "Rock", t, MeshFactory::Sphere(0.25f, 6, 4), stone, {0.42f * s, 0.06f * s, 0.15f * s},
              Vec3(s, s * 0.7f, s));
        break;
    }
}

// Puffs of white below the island's far edge, where the camera sees them against the sky.
void AddClouds(Scene& scene, Transform& parent, const MaterialRef& white, float farEdge) {
    struct Cloud {
        float x, y, z, size;
    };
    constexpr Cloud Clouds[] = {{-4.6f, -1.6f, 4.6f, 1.1f},
                                {4.2f, -2.4f, 6.2f, 1.3f},
                                {-1.2f, -3.2f, 9.0f, 1.0f},
                                {6.5f, -0.8f, 2.5f, 0.8f}};
    const struct {
        Vec3 at;
        float r;
    } Puffs[] = {{{0, 0, 0}, 0.8f},
                 {{0.85f, -0.15f, 0.1f}, 0.6f},
                 {{-0.8f, -0.2f, 0}, 0.55f},
                 {{0.3f, 0.35f, 0.2f}, 0.5f}};
    for (const Cloud& c : Clouds) {
        SceneObject* cloud = scene.CreateObject("Cloud", &parent);
        cloud->GetTransform().SetLocalPosition({c.x, c.y, farEdge + c.z});
        for (const auto& puff : Puffs) {
            SceneObject* p = Shape(scene, "Puff", cloud->GetTransform(), MeshFactory::Sphere(puff.r, 8, 6),
                                   white, puff.at * c.size, Vec3(c.size, c.size * 0.7f, c.size));
            p->GetComponent<MeshRenderer>()->castShadows = false;
        }
    }
}

} // namespace

bool SceneryTemplates::OnIsland(const Layout& layout, Vec2 point, float margin) {
    const IslandShape s = ShapeFor(layout.pathX, layout.towerDistance);
    const float centreZ = (s.farEdge + s.nearEdge) * 0.5f;
    const float halfDepth = (s.farEdge - s.nearEdge) * 0.5f;
    // The shore's wobble takes at most 5 % off its reach.
    const float reach = 0.95f - margin;
    return std::pow(std::abs(point.x) / s.halfWidth, Exponent) +
               std::pow(std::abs(point.y - centreZ) / halfDepth, Exponent) <=
           std::pow(reach, Exponent);
}

MeshRef SceneryTemplates::IslandMesh(const Layout& layout) {
    // One per layout and shared, like the factory's shapes (the simulator's threads build scenes
    // at the same time).
    static std::mutex guard;
    static std::map<std::array<float, 2>, MeshRef> cache;
    std::lock_guard lock(guard);
    MeshRef& cached = cache[{layout.pathX, layout.towerDistance}];
    if (!cached) cached = BuildIsland(ShapeFor(layout.pathX, layout.towerDistance));
    return cached;
}

SceneObject* SceneryTemplates::BuildLevel(Scene& scene, Transform& parent, const BoardContent::Level& level,
                                          const Layout& layout) {
    SceneObject* group = scene.CreateObject("Level_" + level.name, &parent);
    Transform& g = group->GetTransform();
    SceneObject* island = scene.CreateObject("Ground", &g);
    auto* renderer = island->AddComponent<MeshRenderer>(IslandMesh(layout));
    renderer->SetMaterials({SceneLooks::Flat(level.name + "_Ground", level.groundColor),
                            SceneLooks::Flat(level.name + "_Earth", Color::Hex(0x9C6E47)),
                            SceneLooks::Flat(level.name + "_Rock", Color::Hex(0x7A665A))});
    renderer->castShadows = false;

    const MaterialRef leaves = SceneLooks::Flat(level.name + "_Prop", level.propColor);
    const MaterialRef darkLeaves = SceneLooks::Flat(level.name + "_PropShade", Shade(level.propColor, 0.82f));
    const MaterialRef trunk = SceneLooks::Flat(level.name + "_Trunk", Color::Hex(0x7A5A3A));
    const MaterialRef stone = SceneLooks::Flat(level.name + "_Stone", Color::Hex(0xA39E96));
    for (const Spot& spot : Spots) {
        const float x = std::copysign(layout.pathX + 0.6f + std::abs(spot.x), spot.x);
        Vec2 at{x, spot.z * layout.towerDistance};
        // Towards the board's middle until it stands on the grass (a narrower layout's island).
        for (int i = 0; i < 20 && !OnIsland(layout, at); ++i)
            at *= 0.95f;
        AddProp(scene, g, spot, {at.x, 0, at.y}, leaves, darkLeaves, trunk, stone);
    }
    // Clouds light themselves a little: their undersides stay a soft grey, not a storm's.
    const MaterialRef cloud = SceneLooks::Flat(level.name + "_Cloud", Color::Hex(0xFFFFFF));
    cloud->emission = Color(0.45f, 0.47f, 0.5f, 1);
    AddClouds(scene, g, cloud, ShapeFor(layout.pathX, layout.towerDistance).farEdge);
    return group;
}

MeshRef SceneryTemplates::RoadMesh(const SplinePath& path, float width) {
    constexpr int Steps = 40;
    Builder b(1);
    const Vec3 up{0, 1, 0};
    const float lift = 0.012f;
    auto edges = [&](int i) {
        const float f = static_cast<float>(i) / Steps;
        const Vec3 p = path.GetPositionAtFraction(f);
        Vec3 forward = path.GetForwardAtFraction(f);
        forward.y = 0;
        const Vec3 side =
            glm::length(forward) > 1e-5f ? glm::normalize(glm::cross(up, forward)) : Vec3(1, 0, 0);
        const Vec3 centre{p.x, lift, p.z};
        return std::pair{centre - side * (width * 0.5f), centre + side * (width * 0.5f)};
    };
    auto last = edges(0);
    for (int i = 1; i <= Steps; ++i) {
        const auto next = edges(i);
        b.Quad(0, last.first, last.second, next.second, next.first, up);
        last = next;
    }
    return b.Finish("Road");
}

} // namespace ps
