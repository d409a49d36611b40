#pragma once
// One shot in the air (a fireball, a lightning ball, an arrow, a poison ball): its progress, the
// flying object, its curve and what the launching activation needs on landing.
//
// The launching tile is hidden at once and its board may be replaced before the shot lands, so
// the record keeps the activation by value (targets as handles, amount already scaled by the
// round of the launch), never the effect itself. The tween owns the record through its
// callbacks: it lives exactly as long as the flight.
#include "effects/Bezier.h"
#include "effects/TileEffect.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>

namespace ps {

class Player;
class SceneObject;

class ProjectileFlight {
  public:
    // Samples of a shot's curve, and how far above the middle of the two towers it rises.
    static constexpr int kCurvePoints = 25;
    static constexpr float kArcHeight = 10.0f;

    using Landing = std::function<void(const ProjectileFlight& flight)>;

    float progress = 0;          // 0 at launch, 1 on landing
    Ref<SceneObject> projectile; // the flying copy (free in the world); may be empty
    Bezier curve;
    TileEffect::Activation launchedBy;
    Ref<Player> targetDrawn; // the side the shot flies to (the curve's end)

    // Builds the curve from the thrower's spell point to a randomly drawn target's, makes the
    // projectile at the curve's start and flies it over `travelSpeed` seconds with the default
    // easing; `land` runs once when it arrives, after the projectile is removed. Null (nothing
    // launched) when the activation has no live target.
    static std::shared_ptr<ProjectileFlight> Launch(Player& thrower, TileEffect::Activation activation,
                                                    const Prefab& projectileTemplate, float travelSpeed,
                                                    bool facesItsWay, Landing land);

    bool Landed() const { return landed; }
    const Tween& FlightTween() const { return tween; }

    // The world point from which spells leave a side, and at which they arrive.
    static Vec3 SpellPoint(const Player& side);

    ProjectileFlight(Bezier curve, TileEffect::Activation activation);

  private:
    // Places (and for an arrow turns) the projectile at the current progress.
    void Move(bool facesItsWay);
    void Land(const Landing& land);
    void TraceFlight(const char* type) const;

    Tween tween;
    bool landed = false;
};

} // namespace ps
