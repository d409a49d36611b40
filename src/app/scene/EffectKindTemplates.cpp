/*
 * Builds the templates for the effect kinds in two stages. Meshes, materials, particle settings
 * and nested templates are made once, when a template is requested; the lambda inside each Prefab
 * then creates the scene objects each time it is run, sharing those parts. CatalogueEntries calls
 * Effect for each kind, and Effect prepares either a unit or a shot with its impact, plus a cloud
 * for poison, before wiring them into the effect component. The lambdas hold copies, so the
 * content need not outlive them. Objects are assembled switched off and switched on last, once
 * their fields are filled.
 */
#include "app/scene/EffectKindTemplates.h"

#include "app/scene/TileTemplates.h"

#include "app/scene/EffectTemplates.h"
#include "app/scene/SceneLooks.h"
#include "effects/Arrow_Tile.h"
#include "effects/Basic_Unit.h"
#include "effects/Electric_Tile.h"
#include "effects/Fire_Tile.h"
#include "effects/Poison_Tile.h"
#include "effects/Spawn_Tile.h"
#include "effects/UnitStride.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ps {
namespace {

using EffectClass = EffectsContent::EffectClass;
using Shape = TilesContent::Shape;

// A flat material made unlit and see-through, so particles show their own colour whatever the
// scene's lighting.
MaterialRef Glow(std::string name, const Color& color) {
    MaterialRef m = SceneLooks::Flat(std::move(name), color);
    m->unlit = true;
    m->transparent = true;
    return m;
}

// The solid of a flying object, its length along Y (MeshFactory's axis).
struct Piece {
    MeshRef mesh;
    Vec3 offset{0, 0, 0};
};

// Sizes are fractions of the projectile's size, so one content number scales the whole solid. Most
// shapes are one piece; the arrow is two, which is why a list is returned.
std::vector<Piece> ProjectilePieces(const EffectsContent::Projectile& p) {
    const float s = p.size;
    switch (p.shape) {
    case Shape::Sphere:
        return {{MeshFactory::Sphere(s * 0.5f, 12, 8)}};
    case Shape::Box:
        return {{MeshFactory::Box(Vec3(s * 0.6f))}};
    case Shape::Cone:
        return {{MeshFactory::Cone(s * 0.22f, s * 1.5f, 6)}}; // a shard
    case Shape::Cylinder:                                     // an arrow: a shaft with its head in front
        // The shaft is centred on the origin and the head overlaps its tip slightly. With size 0.5
        // the shaft ends at 0.35, and the head, 0.2 long and centred at 0.44, runs from 0.34 to
        // 0.54. Change these factors together or a gap opens.
        return {{MeshFactory::Cylinder(s * 0.07f, s * 1.4f, 6)},
                {MeshFactory::Cone(s * 0.18f, s * 0.4f, 6), {0, s * 0.88f, 0}}};
    case Shape::Capsule:
        return {{MeshFactory::Capsule(s * 0.2f, s * 1.2f, 8, 3)}};
    case Shape::Torus:
        return {{MeshFactory::Torus(s * 0.4f, s * 0.12f, 12, 6)}};
    }
    // Reached only when the shape holds a value outside the enum; the result is the same ball as
    // for Sphere.
    return {{MeshFactory::Sphere(s * 0.5f, 12, 8)}};
}

ParticleSettings TrailSettings(const EffectsContent::Projectile& p, MaterialRef material) {
    ParticleSettings t;
    t.duration = 1.0f;
    t.looping = true;
    t.playOnAwake = true;
    t.emissionRate = p.trailRate;
    // Rate times lifetime is about how many particles are alive at once; half as many again plus 4
    // leaves headroom, and 8 is the floor. A rate of 30 with a lifetime of 0.5 gives 22.5, cut to
    // 22, so 26.
    t.maxParticles = std::max(8, static_cast<int>(p.trailRate * p.trailLifetime * 1.5f) + 4);
    t.startLifetime = FloatRange(p.trailLifetime * 0.6f, p.trailLifetime);
    t.startSpeed = FloatRange(0.05f, 0.4f);
    t.startSize = FloatRange(p.trailSize * 0.6f, p.trailSize);
    t.startColor = p.trailColor;
    t.shape = ParticleShape::Sphere;
    // Smaller than the ball's own radius of half the size, so for a sphere the trail starts inside
    // the solid.
    t.shapeRadius = p.size * 0.3f;
    t.endSize = 0.2f;
    t.worldSpace = true; // the trail stays behind the moving ball
    t.material = std::move(material);
    return t;
}

// Adds the component as its concrete class, because the template fields differ from class to
// class, and returns it through `out` as a TileEffect for the shared fields. The caller
// dereferences `out`, so an effect class added to the enum needs a case here too.
void AddKindEffect(SceneObject& o, const EffectsContent::Kind& k, const Prefab& projectile,
                   const Prefab& impact, const Prefab& cloud, const Prefab& unit, TileEffect*& out) {
    switch (k.effectClass) {
    case EffectClass::Fire_Tile: {
        auto* e = o.AddComponent<Fire_Tile>();
        e->fireBall = projectile;
        e->effectparticules = impact;
        e->travelSpeed = k.travelSpeed;
        out = e;
        return;
    }
    case EffectClass::Electric_Tile: {
        auto* e = o.AddComponent<Electric_Tile>();
        e->electricBall = projectile;
        e->effectparticules = impact;
        e->travelSpeed = k.travelSpeed;
        out = e;
        return;
    }
    case EffectClass::Arrow_Tile: {
        auto* e = o.AddComponent<Arrow_Tile>();
        e->effectDmg = impact;
        e->arrow = projectile;
        e->travelSpeed = k.travelSpeed;
        out = e;
        return;
    }
    case EffectClass::Poison_Tile: {
        auto* e = o.AddComponent<Poison_Tile>();
        e->turnPoison = k.turnPoison;
        e->poisonEffect = cloud;
        e->poisonEffectImpact = impact;
        e->poisonBall = projectile;
        e->travelSpeed = k.travelSpeed;
        out = e;
        return;
    }
    case EffectClass::Spawn_Tile: {
        auto* e = o.AddComponent<Spawn_Tile>();
        // The only field set here: this class gets no projectile, impact or travel speed.
        e->unitToSpawn = unit;
        out = e;
        return;
    }
    }
}

} // namespace

// Nothing is filtered or merged: a kind listed twice gives two entries, in content order, each
// with its own template and weight.
std::vector<TileTemplate> EffectKindTemplates::CatalogueEntries(const EffectsContent& content,
                                                                float faceHeight) {
    std::vector<TileTemplate> entries;
    entries.reserve(content.kinds.size());
    for (const EffectsContent::Kind& k : content.kinds)
        entries.push_back(TileTemplate{Effect(k, faceHeight), k.RatioRarety, {}});
    return entries;
}

// The nested templates are built here, not in the lambda, so effects made from this template share
// them. Their names join a prefix to the kind's name, which keeps the parts of different kinds
// apart.
Prefab EffectKindTemplates::Effect(const EffectsContent::Kind& kind, float faceHeight) {
    const EffectsContent::Kind k = kind;
    const std::string name(EnumName(k.type));
    const Prefab emblem =
        EffectTemplates::Emblem("Emblem_" + name, k.modelEffect, faceHeight, k.spriteEffect);
    const MaterialRef face = SceneLooks::Face("Face_" + name, k.matEffect, k.matEffectBorder, k.spriteEffect);
    const MaterialRef border = SceneLooks::Flat("Border_" + name, k.matEffectBorder);
    // Those the kind's class does not use stay default-constructed. They are still captured and
    // passed on, but AddKindEffect reads only the ones that belong to the class.
    Prefab projectile;
    Prefab impact;
    Prefab cloud;
    Prefab unit;
    if (k.effectClass == EffectClass::Spawn_Tile) {
        unit = UnitTemplate("Unit_" + name, k.unitToSpawn);
    } else {
        // Arrows and shards point along their arc.
        const bool pointed = k.effectClass == EffectClass::Arrow_Tile;
        // `pointed` follows the effect class, not the projectile's shape: a cone or capsule thrown
        // by another class keeps its length along Y.
        projectile = Projectile("Shot_" + name, k.projectile, pointed);
        impact = EffectTemplates::Burst("Impact_" + name, k.impact);
        if (k.effectClass == EffectClass::Poison_Tile) cloud = PoisonCloud("Cloud_" + name, k.poisonEffect);
    }
    return Prefab("Effect_" + name,
                  [k, name, emblem, face, border, projectile, impact, cloud, unit](Scene& scene) {
                      SceneObject* o = scene.CreateObject("Effect_" + name);
                      o->SetActive(false);
                      TileEffect* effect = nullptr;
                      AddKindEffect(*o, k, projectile, impact, cloud, unit, effect);
                      // Must come after AddKindEffect, which sets the pointer dereferenced here.
                      TileTemplates::Fill(*effect, k, face, border, emblem);
                      o->SetActive(true);
                      return o;
                  });
}

// The paint and the pieces are shared by the shots of one template, while each shot gets its own
// objects and particle system.
Prefab EffectKindTemplates::Projectile(const std::string& name, const EffectsContent::Projectile& projectile,
                                       bool pointed) {
    const ParticleSettings trail = TrailSettings(projectile, Glow(name + "_Trail", projectile.trailColor));
    const std::vector<Piece> pieces = ProjectilePieces(projectile);
    MaterialRef paint = SceneLooks::Flat(name + "_Paint", projectile.color);
    const Color& c = projectile.color;
    // Emission is 60% of the paint colour: (1, 0.5, 0) glows as (0.6, 0.3, 0).
    paint->emission = Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1); // shots glow a little in flight
    return Prefab(name, [name, trail, pieces, paint, pointed](Scene& scene) {
        SceneObject* root = scene.CreateObject(name);
        root->SetActive(false);
        root->AddComponent<ParticleSystem>(trail);
        // An extra node between root and pieces, so that one rotation turns them together with
        // their offsets and an arrow's head stays at the tip of its shaft. The trail sits on the
        // root and is not turned.
        SceneObject* core = scene.CreateObject("Core", &root->GetTransform());
        // The pieces' length runs along Y; a pointed shot lays it along its forward axis.
        if (pointed) core->GetTransform().SetLocalEulerAngles({90, 0, 0});
        for (const Piece& piece : pieces) {
            SceneObject* part = scene.CreateObject("Piece", &core->GetTransform());
            part->GetTransform().SetLocalPosition(piece.offset);
            part->AddComponent<MeshRenderer>(piece.mesh, paint)->castShadows = false;
        }
        root->SetActive(true);
        return root;
    });
}

// The looping particles go on a child, so the root's own position stays free for whoever places
// the cloud.
Prefab EffectKindTemplates::PoisonCloud(const std::string& name, const EffectsContent::Cloud& cloud) {
    ParticleSettings p;
    p.duration = 1.0f;
    p.looping = true;
    p.playOnAwake = true;
    p.emissionRate = cloud.rate;
    // Same sizing as for the trail. A rate of 2 with a lifetime of 1 gives 3 + 4 = 7, which the
    // floor raises to 8.
    p.maxParticles = std::max(8, static_cast<int>(cloud.rate * cloud.lifetime * 1.5f) + 4);
    p.startLifetime = FloatRange(cloud.lifetime * 0.7f, cloud.lifetime);
    p.startSpeed = FloatRange(0.05f, 0.25f);
    p.startSize = FloatRange(cloud.size * 0.6f, cloud.size);
    p.startColor = cloud.color;
    p.gravityModifier = -0.03f; // the fumes rise slowly round the tower
    p.shape = ParticleShape::Sphere;
    p.shapeRadius = cloud.radius;
    p.endSize = 1.6f;
    p.material = Glow(name + "_Fumes", cloud.color);
    return Prefab(name, [name, p](Scene& scene) {
        SceneObject* root = scene.CreateObject(name);
        root->SetActive(false);
        // The side places the cloud at its tower's foot; the fumes hang round its body.
        SceneObject* fumes = scene.CreateObject("Fumes", &root->GetTransform());
        fumes->GetTransform().SetLocalPosition({0, 1.3f, 0});
        fumes->AddComponent<ParticleSystem>(p);
        root->SetActive(true);
        return root;
    });
}

// Two scales run side by side: `h` and `w` are the drawn figure, `u.height` and `u.width` the
// content size used by the trigger. Use the first pair for anything visible and the second for
// anything that decides contact.
Prefab EffectKindTemplates::UnitTemplate(const std::string& name, const EffectsContent::UnitLook& look) {
    const EffectsContent::UnitLook u = look;
    // The figure is drawn larger than its content size, so a soldier reads from the camera's
    // height; what it meets (its trigger) keeps the content size, so the fights are the same.
    constexpr float Stature = 1.6f;
    const float h = u.height * Stature;
    const float w = u.width * Stature;
    // The parts stack up from the ground: legs to 0.32h, body to 0.77h, head centre at 0.914h and
    // its top at about 1.07h. The head's lower edge, at 0.754h, sinks a little into the body so
    // that no gap shows.
    const float legLength = h * 0.32f;
    const float bodyLength = h * 0.45f;
    const float headRadius = h * 0.16f;
    const MeshRef leg = MeshFactory::Box(Vec3(w * 0.3f, legLength, w * 0.3f));
    // The length is kept to at least the width, since the radius is half of it. With height 1 and
    // width 0.5, `w` is 0.8 and the 0.72 body becomes 0.8 long. The joints still use `bodyLength`,
    // so a stout body overlaps legs and head a little.
    const MeshRef body = MeshFactory::Capsule(w * 0.5f, std::max(bodyLength, w), 10, 3);
    const MeshRef head = MeshFactory::Sphere(headRadius, 10, 8);
    // Slot 0 takes the side's colour (SetColor); slot 1 is the head's own.
    const MaterialRef neutral = SceneLooks::Flat(name + "_Body", Color::Hex(0xB0B0B0));
    const MaterialRef skin = SceneLooks::Flat(name + "_Head", u.headColor);
    const Prefab spawnPlayer = EffectTemplates::Burst(name + "_SpawnPlayer", u.spawnPlayer);
    const Prefab spawnOpponent = EffectTemplates::Burst(name + "_SpawnOpponent", u.spawnOpponent);
    // The die burst is a child of the unit until it dies: it waits, then plays once and goes.
    EffectTemplates::BurstLook dieLook = EffectTemplates::LookOf(u.dieEffect);
    dieLook.gravity = 0.4f;
    dieLook.drag = 1.2f;
    dieLook.radius = w * 0.5f;
    dieLook.playOnAwake = false;
    // Tinted by the start colour.
    const ParticleSettings die = EffectTemplates::OneShot(dieLook, Glow(name + "_Die", Color::White()));

    return Prefab(name, [=](Scene& scene) {
        SceneObject* root = scene.CreateObject(name);
        root->SetActive(false);
        root->tag = std::string(Unit::UnitTag);
        root->SetLayer(Layers::Define(UnitLayer));
        // Width 0.5 and height 1 give a radius of 0.25 + 0.15 = 0.4, centred 0.5 above the ground.
        root->AddComponent<SphereCollider>(u.width * 0.5f + 0.15f, Vec3(0, u.height * 0.5f, 0))->isTrigger =
            true;
        auto* unit = root->AddComponent<Basic_Unit>();
        // Assigns through the settings base, so only that part of the component is replaced; the
        // templates and references are set one by one.
        static_cast<UnitSettings&>(*unit) = u;
        unit->spawnPlayer = spawnPlayer;
        unit->spawnOpponent = spawnOpponent;

        SceneObject* model = scene.CreateObject("Model", &root->GetTransform());
        auto* anim = model->AddComponent<Animator>();
        auto* skinned = model->AddComponent<SkinnedMeshRenderer>();
        // The order fixes the slot numbers given to AddBone below: 0 for legs and body, 1 for the
        // head.
        skinned->SetMaterials({neutral, skin});
        // Creates a joint; `at` is relative to the parent joint, not to the unit's root.
        auto bone = [&](std::string boneName, Transform& parent, const Vec3& at) {
            SceneObject* b = scene.CreateObject(std::move(boneName), &parent);
            b->GetTransform().SetLocalPosition(at);
            return b;
        };
        // The leg joints sit at hip height, one leg length above the ground, so the legs swing
        // from the top.
        SceneObject* legLeft = bone("LegLeft", model->GetTransform(), {-w * 0.22f, legLength, 0});
        SceneObject* legRight = bone("LegRight", model->GetTransform(), {w * 0.22f, legLength, 0});
        // The box is centred on its origin, so it is moved down by half its length: a 0.5 leg then
        // spans 0 to -0.5 below the hip and its foot meets the ground. Without this it would turn
        // about its middle.
        const Mat4 hangDown = glm::translate(Mat4(1.0f), Vec3(0, -legLength * 0.5f, 0));
        skinned->AddBone(legLeft->GetTransform(), leg, 0, hangDown);
        skinned->AddBone(legRight->GetTransform(), leg, 0, hangDown);
        // Placed at the body's centre, so the capsule needs no offset matrix.
        SceneObject* torso = bone("Body", model->GetTransform(), {0, legLength + bodyLength * 0.5f, 0});
        skinned->AddBone(torso->GetTransform(), body, 0);
        // A child of the torso, so the head follows the body's movement; its height is therefore
        // measured from the torso's centre.
        SceneObject* face =
            bone("Head", torso->GetTransform(), {0, bodyLength * 0.5f + headRadius * 0.9f, 0});
        skinned->AddBone(face->GetTransform(), head, 1);

        auto* stride = root->AddComponent<UnitStride>();
        stride->anim = anim;
        stride->legLeft = legLeft;
        stride->legRight = legRight;
        stride->body = torso;

        SceneObject* dieObject = scene.CreateObject(name + "_Die", &root->GetTransform());
        // Half the drawn height, so the burst comes from the middle of the visible figure and not
        // of the smaller trigger.
        dieObject->GetTransform().SetLocalPosition({0, h * 0.5f, 0});
        unit->dieEffect = dieObject->AddComponent<ParticleSystem>(die);

        unit->model3D = model;
        unit->anim = anim;
        unit->meshRendere = skinned;
        root->SetActive(true);
        return root;
    });
}

} // namespace ps
