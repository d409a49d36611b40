/*
 * Flies one projectile along a curve and runs the caller's landing code when it arrives. Launch
 * draws the target, builds the record and starts a tween that writes progress; each update calls
 * Move to place the object, and completion calls Land. The tween's callbacks share ownership of
 * the record, so a caller may drop the returned pointer without stopping the shot.
 */
#include "effects/ProjectileFlight.h"

#include "common/GameSounds.h"
#include "match/Player.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/tween/Tweens.h"

#include <glm/geometric.hpp>

namespace ps {

namespace {

Player* DrawTarget(const std::vector<Player*>& targets) {
    // The list must not be empty; Launch returns before drawing if it is.
    return targets[Random::Range(0, static_cast<int>(targets.size()))];
}

} // namespace

ProjectileFlight::ProjectileFlight(Bezier curve, TileEffect::Activation activation)
    : curve(std::move(curve)), launchedBy(std::move(activation)) {}

Vec3 ProjectileFlight::SpellPoint(const Player& side) {
    if (const SceneObject* point = side.posThrowSpell.Get()) return point->GetTransform().Position();
    // A tower without its spell point still takes the shot: at its own place.
    return side.GetTransform().Position();
}

std::shared_ptr<ProjectileFlight> ProjectileFlight::Launch(Player& thrower, TileEffect::Activation activation,
                                                           const Prefab& projectileTemplate,
                                                           float travelSpeed, bool facesItsWay,
                                                           Landing land) {
    // These raw pointers serve only within this call; what outlives it is kept as handles in the
    // record.
    const std::vector<Player*> targets = activation.LiveTargets();
    if (targets.empty()) return nullptr;

    // Two independent draws: one for the arc's middle, one for where it comes down.
    const Vec3 start = SpellPoint(thrower);
    // With spell points at heights 2 and 4 the midpoint lies at 3, and kArcHeight lifts it to 13.
    // With several targets this draw may pick another side than the one the shot ends at, which
    // bends the arc sideways.
    const Vec3 middle = 0.5f * (start + SpellPoint(*DrawTarget(targets))) + kArcHeight * math::Up();
    Player* end = DrawTarget(targets);
    // The activation is moved into the record here, so anything later must read launchedBy
    // instead.
    auto flight = std::make_shared<ProjectileFlight>(Bezier(start, middle, SpellPoint(*end), kCurvePoints),
                                                     std::move(activation));
    flight->targetDrawn = end;
    flight->progress = 0;
    // An empty template still gives a full flight: Move finds no object and returns, and the
    // landing runs on time.
    if (projectileTemplate)
        flight->projectile =
            Instantiate(projectileTemplate, flight->curve.BezierPositionD2(0), Quat{1, 0, 0, 0}, nullptr);
    flight->TraceFlight("projectile_launch");
    GameSounds::Play(GameSounds::Throw);

    // Not linked to any object: the shot lands even when its tile, or its board, is long gone.
    flight->tween = Tweens::To([flight] { return flight->progress; },
                               [flight](float p) { flight->progress = p; }, 1.0f, travelSpeed)
                        .OnUpdate([flight, facesItsWay] { flight->Move(facesItsWay); })
                        .OnComplete([flight, land = std::move(land)] { flight->Land(land); });
    return flight;
}

void ProjectileFlight::Move(bool facesItsWay) {
    SceneObject* o = projectile.Get();
    if (!o) return;
    Transform& t = o->GetTransform();
    if (facesItsWay) {
        const Vec3 forward = curve.BezierPositionD2GetForward(progress);
        // From t = 1 on the direction is zero: the arrow keeps its last heading.
        if (glm::dot(forward, forward) > 0) t.SetRotation(math::LookRotation(forward));
    }
    t.SetPosition(curve.BezierPositionD2(progress));
}

void ProjectileFlight::Land(const Landing& land) {
    // The flag is set before the callback runs, so a second call cannot deliver the effect twice.
    if (landed) return;
    landed = true;
    if (SceneObject* o = projectile.Get()) Destroy(o);
    projectile.Reset();
    TraceFlight("projectile_landing");
    if (land) land(*this);
}

void ProjectileFlight::TraceFlight(const char* type) const {
    if (!Trace::Enabled()) return;
    const Player* thrower = launchedBy.thrower.Get();
    const Player* drawn = targetDrawn.Get();
    Trace::Record(type, {{"kind", EnumName(launchedBy.type)},
                         {"thrower", thrower ? thrower->namePlayer : std::string()},
                         {"target", drawn ? drawn->namePlayer : std::string()},
                         {"amount", launchedBy.valueToEditLife}});
}

} // namespace ps
