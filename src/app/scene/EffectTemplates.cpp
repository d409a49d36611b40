/*
 * Provides the shared building blocks for effects: particle bursts, the shield bubble, the
 * tutorial halo, floating numbers and emblems. Content bursts pass through LookOf, which turns
 * single numbers into ranges, then OneShot, which turns the look into particle settings; Explosion
 * fills in a look by hand and joins at OneShot. The other templates set up their objects directly,
 * switched off until the components are wired. Materials are made when the template is built and
 * captured by its lambda, so the instances share them.
 */
#include "app/scene/EffectTemplates.h"

#include "app/scene/SceneLooks.h"
#include "effects/Shield.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh3D.h"
#include "presentation/DMG_Effect.h"

#include <algorithm>

namespace ps {
namespace {

// Particles are drawn unlit and blended, so a burst keeps its colour in shadow and its alpha
// counts.
MaterialRef ParticleMaterial(std::string name, const Color& color) {
    MaterialRef m = SceneLooks::Flat(std::move(name), color);
    m->unlit = true;
    m->transparent = true;
    return m;
}

// The proportions are tied to HalfHeight, which repeats them as distances from centre to lowest
// point. Change a height here and change it there too, or the emblem floats above the face or
// sinks into it.
MeshRef EmblemMesh(const TilesContent::Emblem& e) {
    const float s = e.size;
    switch (e.shape) {
    case TilesContent::Shape::Box:
        return MeshFactory::Box(Vec3(s, s * 0.4f, s));
    case TilesContent::Shape::Sphere:
        return MeshFactory::Sphere(s * 0.5f, 12, 8);
    case TilesContent::Shape::Cylinder:
        return MeshFactory::Cylinder(s * 0.5f, s * 0.6f, 10);
    case TilesContent::Shape::Cone:
        return MeshFactory::Cone(s * 0.45f, s, 8);
    case TilesContent::Shape::Capsule:
        return MeshFactory::Capsule(s * 0.18f, s * 1.2f, 8, 3);
    case TilesContent::Shape::Torus:
        return MeshFactory::Torus(s * 0.45f, s * 0.12f, 16, 6);
    }
    // For values outside the enum; HalfHeight falls back to the matching 0.5.
    return MeshFactory::Sphere(s * 0.5f, 12, 8);
}

// How far the shape's lowest point lies below its centre.
float HalfHeight(const TilesContent::Emblem& e) {
    // Half of each mesh's height in EmblemMesh: a cylinder 0.6 of the size high gives 0.3. The
    // capsule and the torus lie flat, so their tube radius counts instead.
    const float s = e.size;
    switch (e.shape) {
    case TilesContent::Shape::Box:
        return s * 0.2f;
    case TilesContent::Shape::Sphere:
        return s * 0.5f;
    case TilesContent::Shape::Cylinder:
        return s * 0.3f;
    case TilesContent::Shape::Cone:
        return s * 0.5f;
    case TilesContent::Shape::Capsule:
        return s * 0.18f; // lying on its side
    case TilesContent::Shape::Torus:
        return s * 0.12f;
    }
    return s * 0.5f;
}

} // namespace

// The content values are upper limits, and the lower ones are derived so that particles differ.
// Lifetime 0.6 becomes 0.42 to 0.6, speed 2.5 becomes 1.25 to 2.5 and size 0.25 becomes 0.175 to
// 0.25. Fields not set here keep the defaults of BurstLook.
EffectTemplates::BurstLook EffectTemplates::LookOf(const TilesContent::Burst& burst) {
    BurstLook look;
    look.count = burst.count;
    look.lifetime = FloatRange(burst.lifetime * 0.7f, burst.lifetime);
    look.speed = FloatRange(burst.speed * 0.5f, burst.speed);
    look.size = FloatRange(burst.size * 0.7f, burst.size);
    look.color = burst.color;
    return look;
}

// All particles come from the single burst, as the emission rate is zero. The material is passed
// in, so a caller can choose a white one and leave the tint to the start colour.
ParticleSettings EffectTemplates::OneShot(const BurstLook& look, MaterialRef material) {
    ParticleSettings p;
    p.duration = look.duration;
    p.looping = false;
    p.playOnAwake = look.playOnAwake;
    p.burstCount = look.count;
    p.emissionRate = 0;
    // A look with a count of zero still gets room for one particle.
    p.maxParticles = std::max(look.count, 1);
    p.startLifetime = look.lifetime;
    p.startSpeed = look.speed;
    p.startSize = look.size;
    p.startColor = look.color;
    p.gravityModifier = look.gravity;
    p.drag = look.drag;
    p.shape = look.shape;
    p.shapeRadius = look.radius;
    p.endSize = look.endSize;
    // The finished burst removes its own object, so code that spawns one has no cleanup to do.
    p.stopAction = ParticleStopAction::Destroy;
    p.material = std::move(material);
    return p;
}

Prefab EffectTemplates::Burst(const std::string& name, const TilesContent::Burst& burst) {
    ParticleSettings p = OneShot(LookOf(burst), ParticleMaterial(name + "_Particles", burst.color));
    return ParticleSystem::MakePrefab(name, p);
}

// The centre is raised by 0.8 of the radius, so the lowest part of the sphere dips below the
// ground: with radius 1.4 it sits at 1.12 and spans -0.28 to 2.52.
Prefab EffectTemplates::ShieldBubble(const Color& color, float radius) {
    ParticleSettings p;
    p.duration = 1.0f;
    p.looping = true;
    p.playOnAwake = true;
    p.burstCount = 0;
    p.emissionRate = 14;
    // At 14 a second, living 1.2 seconds at most, about 17 sparks are alive, well under this cap.
    p.maxParticles = 40;
    p.startLifetime = FloatRange(0.8f, 1.2f);
    p.startSpeed = FloatRange(0.1f, 0.3f);
    p.startSize = FloatRange(0.12f, 0.2f);
    // Only the start colour is made opaque; the spark material and the dome keep the alpha of
    // `color`.
    p.startColor = Color(color.r, color.g, color.b, 1);
    p.shape = ParticleShape::Sphere;
    p.shapeRadius = radius;
    p.endSize = 0.5f;
    p.material = ParticleMaterial("ShieldSparks", color);
    const MaterialRef skin = SceneLooks::Flat("ShieldBubble", color);
    return Prefab("ShieldBubble", [p, skin, radius](Scene& scene) {
        SceneObject* root = scene.CreateObject("ShieldBubble");
        root->SetActive(false);
        // The bubble sits round the tower's body, centred a little above the ground.
        root->GetTransform().SetLocalPosition({0, radius * 0.8f, 0});
        auto* sparks = root->AddComponent<ParticleSystem>(p);
        SceneObject* dome = scene.CreateObject("Dome", &root->GetTransform());
        dome->AddComponent<MeshRenderer>(MeshFactory::Sphere(radius, 20, 12), skin);
        auto* shield = root->AddComponent<Shield>();
        shield->effectShield = sparks;
        root->SetActive(true);
        return root;
    });
}

Prefab EffectTemplates::TutorialHighlight(const BoardContent::TileLook& tile) {
    // Taken from the longer side, so the ring passes outside the edges of an oblong tile too. A 1
    // by 1 tile gives 0.62, beyond the edge at 0.5 but inside the corners at about 0.71.
    const float ring = std::max(tile.sizeTile.x, tile.sizeTile.y) * 0.62f;
    // Measured from the tile's middle: a thickness of 0.2 puts the ring's centre at 0.12, just
    // above the upper face.
    const float top = tile.thickness * 0.5f + 0.02f;
    ParticleSettings p;
    p.duration = 1.0f;
    p.looping = true;
    p.playOnAwake = true;
    p.emissionRate = 10;
    p.maxParticles = 30;
    p.startLifetime = FloatRange(0.6f, 1.0f);
    p.startSpeed = FloatRange(0.2f, 0.5f);
    p.startSize = FloatRange(0.08f, 0.14f);
    p.startColor = tile.tutoColor;
    p.shape = ParticleShape::Hemisphere;
    p.shapeRadius = ring;
    p.endSize = 0.2f;
    p.material = ParticleMaterial("TutoSparks", tile.tutoColor);
    MaterialRef glow = SceneLooks::Flat("TutoGlow", tile.tutoColor);
    glow->unlit = true;
    glow->emission = tile.tutoColor;
    return Prefab("TutoHighlight", [p, glow, ring, top](Scene& scene) {
        SceneObject* root = scene.CreateObject("TutoHighlight");
        root->SetActive(false);
        root->AddComponent<ParticleSystem>(p);
        SceneObject* halo = scene.CreateObject("Halo", &root->GetTransform());
        halo->GetTransform().SetLocalPosition({0, top, 0});
        halo->AddComponent<MeshRenderer>(MeshFactory::Torus(ring, 0.04f, 24, 6), glow);
        root->SetActive(true);
        return root;
    });
}

Prefab EffectTemplates::FloatingNumber(const BoardContent::FloatingNumber& number) {
    const BoardContent::FloatingNumber n = number;
    return Prefab("DMG", [n](Scene& scene) {
        SceneObject* root = scene.CreateObject("DMG");
        root->SetActive(false);
        auto* text = root->AddComponent<TextMesh3D>();
        text->characterSize = n.characterSize;
        text->bold = true;
        text->billboard = true;
        text->outlineColor = Color(0, 0, 0, 0.6f);
        text->outlineWidth = 0.08f;
        auto* dmg = root->AddComponent<DMG_Effect>();
        // The number component works on the text beside it, so the text is added first and linked
        // here.
        dmg->textDMG = text;
        static_cast<DMG_EffectSettings&>(*dmg) = n;
        root->SetActive(true);
        return root;
    });
}

// The look is fixed and only the colour varies. It bypasses LookOf, so the ranges below are used
// exactly as written.
Prefab EffectTemplates::Explosion(const std::string& name, const Color& color) {
    BurstLook look;
    look.count = 80;
    look.lifetime = FloatRange(0.8f, 1.6f);
    look.speed = FloatRange(3.0f, 7.0f);
    look.size = FloatRange(0.25f, 0.6f);
    look.color = color;
    look.gravity = 0.4f;
    look.drag = 0.8f;
    look.shape = ParticleShape::Hemisphere;
    look.radius = 0.8f;
    look.endSize = 0.2f;
    look.duration = 0.2f;
    ParticleSettings p = OneShot(look, ParticleMaterial(name + "_Particles", color));
    return ParticleSystem::MakePrefab(name, p);
}

Prefab EffectTemplates::Emblem(const std::string& name, const TilesContent::Emblem& emblem, float faceHeight,
                               std::string_view sprite) {
    // When the sprite has a drawing, the template yields an empty object instead of a solid.
    // Callers still get a usable prefab and need no special case.
    if (SceneLooks::IconDrawing(sprite) != ProceduralPicture::Drawing::None) {
        return Prefab(name, [name](Scene& scene) { return scene.CreateObject(name); });
    }
    const TilesContent::Emblem e = emblem;
    const MeshRef mesh = EmblemMesh(e);
    const MaterialRef paint = SceneLooks::Flat(name + "_Paint", e.color);
    // Puts the lowest point exactly on the face: a box of size 0.5 on a face at 0.1 is centred at
    // 0.1 + 0.1 = 0.2.
    const float lift = faceHeight + HalfHeight(e);
    return Prefab(name, [name, e, mesh, paint, lift](Scene& scene) {
        SceneObject* root = scene.CreateObject(name);
        root->SetActive(false);
        SceneObject* shape = scene.CreateObject("Shape", &root->GetTransform());
        // The lift goes on the child, so the root's origin stays at the effect's origin.
        shape->GetTransform().SetLocalPosition({0, lift, 0});
        // A bone lies on the face.
        if (e.shape == TilesContent::Shape::Capsule) shape->GetTransform().SetLocalEulerAngles({0, 45, 90});
        shape->AddComponent<MeshRenderer>(mesh, paint);
        root->SetActive(true);
        return root;
    });
}

} // namespace ps
