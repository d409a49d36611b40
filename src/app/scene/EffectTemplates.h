#pragma once
// Templates of the short-lived objects of a match: particle bursts, the shield bubble, the
// tutorial highlight, the floating life-change number, a tower's final explosion and the
// emblems on the tiles' faces.
#include "app/content/SceneContent.h"
#include "platform/core/Prefab.h"
#include "platform/render/ParticleSettings.h"

#include <string>
#include <string_view>

namespace ps {

class EffectTemplates {
  public:
    EffectTemplates() = delete;

    // What tells one burst from another: every one-shot burst of the game (a pair's, a hit's, a
    // unit's death, a tower's blast) is the same emitter otherwise.
    struct BurstLook {
        int count = 20;
        FloatRange lifetime{0.6f};
        FloatRange speed{2.5f};
        FloatRange size{0.25f};
        Color color = Color::White();
        float gravity = 0.3f;
        float drag = 1.5f;
        ParticleShape shape = ParticleShape::Sphere;
        float radius = 0.3f; // of the shape the particles start from
        float endSize = 0.3f;
        float duration = 0.1f;
        bool playOnAwake = true; // false: it waits to be played (a unit's death)
    };
    // A content burst: its numbers are the largest, the smallest particles 70 % of them, the
    // slowest half as fast.
    static BurstLook LookOf(const TilesContent::Burst& burst);
    // Every particle at once, then nothing; the object goes once they are gone.
    static ParticleSettings OneShot(const BurstLook& look, MaterialRef material);

    // A one-shot burst that removes itself once its particles are gone.
    static Prefab Burst(const std::string& name, const TilesContent::Burst& burst);
    // The bubble around a tower: a Shield with its looping particles and a see-through sphere.
    static Prefab ShieldBubble(const Color& color, float radius);
    // A looping glow that marks a tile for the tutorial.
    static Prefab TutorialHighlight(const BoardContent::TileLook& tile);
    // The floating number (a DMG_Effect on a 3D text).
    static Prefab FloatingNumber(const BoardContent::FloatingNumber& number);
    // The blast of a collapsing tower.
    static Prefab Explosion(const std::string& name, const Color& color);
    // The emblem of a kind: a small shape standing on the face, `faceHeight` above the
    // effect's origin, for a kind whose icon has no drawing; a kind whose icon has one shows it
    // painted on its face (SceneLooks::Face), and its emblem is a bare object.
    static Prefab Emblem(const std::string& name, const TilesContent::Emblem& emblem, float faceHeight,
                         std::string_view sprite);
};

} // namespace ps
