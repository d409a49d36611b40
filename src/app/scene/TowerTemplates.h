#pragma once
// A side's tower: the intact model (a low-poly keep in the side's colours), the broken model (its
// stones as rigid bodies, gravity off until the tower collapses) and the spell point at its top,
// with the side (Player) on the tower's object.
#include "app/content/SceneContent.h"
#include "platform/core/Prefab.h"

#include <string>

namespace ps {

class Player;
class Scene;
class SceneObject;

class TowerTemplates {
  public:
    TowerTemplates() = delete;

    // Builds the tower at `position` (ground level) under a new switched-off object named
    // `name`, and returns its side with every content field set but the life bar and badges.
    static Player* BuildSide(Scene& scene, const std::string& name, const MatchContent::Side& side,
                             const Vec3& position);
};

} // namespace ps
