#pragma once
// The world round the board: a meadow island floating in the sky (so the sky shows behind the
// opponent's tower), its trees and rocks, clouds drifting below the island's far edge, and the
// dirt roads the units walk from tower to tower.
#include "app/content/BoardContent.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ps {

class Scene;
class SceneObject;
class SplinePath;
class Transform;

class SceneryTemplates {
  public:
    SceneryTemplates() = delete;

    // Where the play area lies, for the scenery to keep clear of it.
    struct Layout {
        float boardHalfWidth = 3; // the widest board's
        float boardHalfDepth = 3;
        float pathX = 3.8f; // the roads' straight stretch, either side of the board
        float towerDistance = 6.2f;
    };

    // Sub-meshes of the island: the grass on top, the earth of its cliffs, the rock beneath.
    static constexpr int SlotGrass = 0;
    static constexpr int SlotEarth = 1;
    static constexpr int SlotRock = 2;
    // Built once per layout and shared.
    static MeshRef IslandMesh(const Layout& layout);
    // Whether a point (x, z) of the grass lies at least `margin` (a fraction of the island's
    // reach) inside its shore.
    static bool OnIsland(const Layout& layout, Vec2 point, float margin = 0.1f);

    // One level's dressing in its colours: the island, its trees and rocks, and the clouds.
    static SceneObject* BuildLevel(Scene& scene, Transform& parent, const BoardContent::Level& level,
                                   const Layout& layout);
    // A flat ribbon of `width` along the path, just above the grass.
    static MeshRef RoadMesh(const SplinePath& path, float width);
};

} // namespace ps
