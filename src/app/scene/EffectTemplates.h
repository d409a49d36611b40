#pragma once
// Templates of the short-lived objects of a match: particle bursts, the shield bubble, the
// tutorial highlight, the floating life-change number, a tower's final explosion and the
// emblems on the tiles' faces.
#include "app/content/SceneContent.h"
#include "platform/core/Prefab.h"

#include <string>
#include <string_view>

namespace ps {

class EffectTemplates {
  public:
    EffectTemplates() = delete;

    // A one-shot burst that removes itself once its particles are gone.
    static Prefab Burst(std::string name, const TilesContent::Burst& burst);
    // The bubble around a tower: a Shield with its looping particles and a see-through sphere.
    static Prefab ShieldBubble(const Color& color, float radius);
    // A looping glow that marks a tile for the tutorial.
    static Prefab TutorialHighlight(const BoardContent::TileLook& tile);
    // The floating number (a DMG_Effect on a 3D text).
    static Prefab FloatingNumber(const BoardContent::FloatingNumber& number);
    // The blast of a collapsing tower.
    static Prefab Explosion(std::string name, const Color& color);
    // The emblem of a kind: a small shape standing on the face, `faceHeight` above the
    // effect's origin, for a kind whose icon has no drawing; a kind whose icon has one shows it
    // painted on its face (SceneLooks::Face), and its emblem is a bare object.
    static Prefab Emblem(std::string name, const TilesContent::Emblem& emblem, float faceHeight,
                         std::string_view sprite);
};

} // namespace ps
